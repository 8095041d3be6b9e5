// SPDX-License-Identifier: GPL-3.0-or-later
// dovrel-tool render: a lesson laid out and painted as the reader shows it,
// written as a PNG.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless_application.h"
#include "platform/image_surface.h"
#include "platform/surface.h"
#include "platform/night_image.h"
#include "state/app_state.h"
#include "tools/authoring/exit_codes.h"
#include "textcode/utf8.h"
#include "tools/commands.h"
#include "tools/lesson_file.h"
#include "tools/option_values.h"
#include "view/article_view.h"
#include "view/layout.h"
#include "view/page_frame.h"
#include "view/paint.h"
#include "view/title_band.h"

namespace dovrel {

namespace {

// 3 mm at 96 pixels an inch, the least margin the reader gives such a screen.
constexpr int kLeastMargin = 11;

// The limits and defaults quoted here are set in RenderOptions and ParseOptions, so change them
// together.
const char kRenderHelp[] =
    "usage: dovrel-tool render LESSON OUT.png [options]\n"
    "\n"
    "Lays lesson LESSON (1..245, or a file of unpacked lesson text) out in a\n"
    "view of the given size, paints it as the reader does and writes OUT.png.\n"
    "\n"
    "  --size WxH            view size in pixels, each 1 to 8192 (240x320)\n"
    "  --font FACE           font face, up to 31 characters (a Hebrew face of the\n"
    "                        system; an unknown one is said and the default drawn)\n"
    "  --font-size N         font height in pixels, -400 to 400 (0: the default)\n"
    "  --font-base B         97, 224 or 1488 (1488)\n"
    "  --top ROW             first row shown, 0 to 65535 (0)\n"
    "  --highlight START END text offsets of a search highlight, 0 to 65535\n"
    "  --title-band          draw the title band over the page\n"
    "  --hide-points         the letters alone (Hide Points)\n"
    "  --night               in night colours (Night Mode)\n"
    "  --sepia               in sepia colours (View > Theme > Sepia)\n"
    "  --margin PERCENT      a margin of PERCENT of a body row, 0 to 1000, at\n"
    "                        least 11 pixels (3 mm at 96 dpi) when not 0 (0)\n"
    "  --column N            lines of at most N average characters, 0 to 1000,\n"
    "                        centred (0: the whole width)\n"
    "  --line-spacing P      rows of P percent of the font's height, 100 to 300 (100)\n"
    "\n"
    "Exit status: 0 written, 2 bad arguments, 3 LESSON cannot be read,\n"
    "4 OUT.png cannot be written, 5 LESSON is not a lesson, 6 painting failed.\n";

struct RenderOptions {
  // lesson and out point into argv and stay null until ParseOptions has found exactly two file
  // names.
  const char* lesson = nullptr;
  const char* out = nullptr;
  int width = 240;
  int height = 320;
  FontDescription font{{}, 0, 1488};
  int top = 0;
  int highlightStart = 0;
  int highlightEnd = 0;
  bool titleBand = false;
  bool hidePoints = false;
  ColourTheme theme = ColourTheme::kDay;
  // No margin, no column limit and single spacing. The least margin is fixed here because no
  // option changes it; by the help text it counts once --margin is not 0.
  PageFrame frame{0, kLeastMargin, 0, kSingleSpacing};
};

// 0 when parsed; otherwise the exit status.
int ParseOptions(int argc, char** argv, RenderOptions* o) {
  std::vector<const char*> files;
  for (int i = 0; i < argc; ++i) {
    const char* a = argv[i];
    bool more = i + 1 < argc;
    bool ok = true;
    if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
      std::fputs(kRenderHelp, stdout);
      // Not an exit status: 0 would tell RunRenderCommand to carry on, so it gets 0x100 and
      // returns 0 itself.
      return 0x100;
    } else if (int font = TakeFontOption(argc, argv, &i, -400, &o->font)) {
      // TakeFontOption gives 0 for other options, which sends the chain on, so this is 1 for a
      // value taken or -1 for a bad one. Negative heights down to -400 are let through.
      ok = font > 0;
    } else if (!std::strcmp(a, "--size") && more) {
      // 240x320 splits at the x into 240 and 320. Both 240x and x320 fail, because an empty half
      // is not a number.
      ok = ParsePair(argv[++i], 'x', 1, 8192, &o->width, &o->height);
    } else if (!std::strcmp(a, "--top") && more) {
      ok = ParseNumber(argv[++i], 0, 65535, &o->top);
    } else if (!std::strcmp(a, "--highlight") && i + 2 < argc) {
      // Two values follow this option, so its test asks for i + 2 < argc where the others use
      // more.
      ok = ParseNumber(argv[i + 1], 0, 65535, &o->highlightStart) &&
           ParseNumber(argv[i + 2], 0, 65535, &o->highlightEnd);
      // Kept apart from the parsing, because a bad START makes && skip the second ParseNumber.
      i += 2;
    } else if (!std::strcmp(a, "--title-band")) {
      o->titleBand = true;
    } else if (!std::strcmp(a, "--hide-points")) {
      o->hidePoints = true;
    } else if (!std::strcmp(a, "--night")) {
      o->theme = ColourTheme::kNight;
    } else if (!std::strcmp(a, "--sepia")) {
      // --night and --sepia set the same field, so the later one on the command line wins.
      o->theme = ColourTheme::kSepia;
    } else if (!std::strcmp(a, "--margin") && more) {
      ok = ParseNumber(argv[++i], 0, 1000, &o->frame.marginPercent);
    } else if (!std::strcmp(a, "--column") && more) {
      ok = ParseNumber(argv[++i], 0, 1000, &o->frame.columnCharacters);
    } else if (!std::strcmp(a, "--line-spacing") && more) {
      ok = ParseNumber(argv[++i], 100, 300, &o->frame.lineSpacing);
    } else if (a[0] == '-' && a[1]) {
      std::fprintf(stderr, "dovrel-tool render: unknown or incomplete option '%s' (try --help)\n", a);
      return kExitUsage;
    } else {
      // A lone '-' lands here too, since the test above asks for a second character.
      files.push_back(a);
    }
    if (!ok) {
      std::fprintf(stderr, "dovrel-tool render: bad value for '%s' (try --help)\n", a);
      return kExitUsage;
    }
  }
  if (files.size() != 2) {
    std::fprintf(stderr, "dovrel-tool render: give LESSON and OUT.png (try --help)\n");
    return kExitUsage;
  }
  // The order on the command line decides: LESSON first, then OUT.png. Options may stand before,
  // between or after them.
  o->lesson = files[0];
  o->out = files[1];
  return 0;
}

// Says so when the face asked for is not installed: the platform then draws
// with its default, as the reader would.
void CheckFace(Surface* surface, const std::u16string& face) {
  // No --font was given, so the default face is what was asked for and there is nothing to warn
  // about.
  if (face.empty()) return;
  std::vector<FontFamily> families = InstalledFontFamilies(surface);
  auto named = [&](const FontFamily& family) { return family.name == face; };
  if (std::none_of(families.begin(), families.end(), named))
    std::fprintf(stderr, "dovrel-tool render: no font face '%s' here; drawing with the default face\n",
                 Utf16ToUtf8(face).c_str());
}

// The lesson is loaded before the surface and view exist, so a bad LESSON can return at once. From
// there on the view depends on the surface, and the paths that follow must release both.
int Render(const RenderOptions& o) {
  // The status to return if LoadLessonArgument fails without setting another.
  int failed = kExitFailed;
  LessonText text(LoadLessonArgument("render", o.lesson, &failed));
  if (!text) return failed;
  StartHeadlessApplication();
  Surface* surface = CreateImageSurface(o.width, o.height, 1.0);
  if (surface) CheckFace(surface, o.font.faceName);
  PixelRect rect{0, 0, o.width, o.height};
  // Without a surface the owner is null as well, so the single test on view below covers both
  // failures.
  ArticleViewOwner owned = surface ? CreateArticleView(surface, &rect, o.font, 100) : nullptr;
  ArticleView* view = owned.get();
  if (!view) {
    DestroyImageSurface(surface);
    std::fprintf(stderr, "dovrel-tool render: no memory for the view\n");
    return kExitFailed;
  }
  int status = kExitDone;
  // Hidden points and the frame are set before LoadViewText, because that call lays the text out
  // and must find them in place.
  SetViewHidePoints(view, o.hidePoints);
  SetViewFrame(view, o.frame);
  LayoutResult layout = LoadViewText(view, std::move(text));
  if (layout != LayoutResult::kDone) {
    // A lesson with too many lines is still a lesson and ends as a plain failure; an empty first
    // record means that the input is not a lesson, so it ends as bad input.
    bool tooLong = layout == LayoutResult::kTooLong;
    std::fprintf(stderr, "dovrel-tool render: '%s' cannot be laid out as a lesson (%s)\n", o.lesson,
                 tooLong ? "more than 65535 lines" : "its first record is empty");
    status = tooLong ? kExitFailed : kExitBadInput;
  } else {
    // The casts lose nothing: ParseOptions has held these three numbers to 0..65535.
    view->topRow = static_cast<uint16_t>(o.top);
    view->highlightStart = static_cast<uint16_t>(o.highlightStart);
    view->highlightEnd = static_cast<uint16_t>(o.highlightEnd);
    PaintArticleView(view, true);
    // Painted after the page so that it lies over it.
    if (o.titleBand) PaintTitleBand(view);
    // The theme is handed to the save alone; the painting calls above are not given it.
    if (!SaveSurfacePngInTheme(surface, o.out, o.theme)) {
      std::fprintf(stderr, "dovrel-tool render: cannot write '%s'\n", o.out);
      // No return here, so that the view and surface are still released below.
      status = kExitCannotWrite;
    }
  }
  // The view was made on the surface, so it must go first. Left to the end of its scope, it would
  // be destroyed after the surface.
  owned.reset();
  DestroyImageSurface(surface);
  return status;
}

}  // namespace

int RunRenderCommand(int argc, char** argv) {
  RenderOptions options;
  int parsed = ParseOptions(argc, argv, &options);
  if (parsed) return parsed == 0x100 ? 0 : parsed;
  return Render(options);
}

}  // namespace dovrel
