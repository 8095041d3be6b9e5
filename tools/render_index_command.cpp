// SPDX-License-Identifier: GPL-3.0-or-later
// dovrel-tool render-index: the contents list as the dialog shows it for a
// lesson and a bookmark list, after some taps, written as a PNG.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "index/index_dialog.h"
#include "index/index_tree.h"
#include "platform/headless_application.h"
#include "platform/image_surface.h"
#include "tools/authoring/exit_codes.h"
#include "tools/commands.h"
#include "tools/option_values.h"
#include "tools/standard_output.h"

namespace dovrel {

namespace {

// Runs the index dialog without a window and saves its list as a PNG. ParseOptions gathers the
// size, lesson, bookmarks and taps, and Render copies the lesson, font and bookmarks into an
// AppState that the dialog state points to. The dialog is set up and painted, the taps are applied
// in order to its list, and the list is painted again before it is saved. Each tap's result goes
// to standard output as a number from TapCode.
const char kRenderIndexHelp[] =
    "usage: dovrel-tool render-index OUT.png [options]\n"
    "\n"
    "Lays the contents out as the index dialog does, applies the taps in\n"
    "order, paints the list and writes OUT.png. Prints each tap's result, one\n"
    "a line: a lesson number, 0 for nothing, minus an entry number for an\n"
    "entry expanded or collapsed, -2147483648 below the rows.\n"
    "\n"
    "  --size WxH            list size in pixels, each 1 to 8192 (240x320)\n"
    "  --lesson N            the lesson the dialog opens on, 0 to 245 (1)\n"
    "  --bookmarks N,N,...   bookmarked lessons, in the order they were added\n"
    "  --tap X,Y             a tap on the list, each 0 to 65535 (may be given\n"
    "                        more than once)\n"
    "  --font FACE           font face, up to 31 characters (a Hebrew face)\n"
    "  --font-size N         font height in pixels, -400 to 400 (0: the default)\n"
    "  --font-base B         97, 224 or 1488 (1488)\n"
    "\n"
    "Exit status: 0 written, 2 bad arguments, 4 OUT.png or the tap results\n"
    "cannot be written, 6 painting failed.\n";

struct Options {
  const char* out = nullptr;
  int width = 240;
  int height = 320;
  int lesson = 1;
  // In the order given and without repeats; ParseBookmarks keeps to both.
  std::vector<uint16_t> bookmarks;
  std::vector<std::pair<int, int>> taps;
  FontDescription font{{}, 0, 1488};
};

// Cuts the text at its commas. In 3,17 the pieces start at 0 and 2; start then becomes 5, past the
// size of 4, and the loop ends.
bool ParseBookmarks(const char* s, std::vector<uint16_t>* out) {
  std::string text(s);
  // The <= catches a comma at the end: 3, has size 2 and start reaches 2, so an empty piece is
  // parsed and refused. An empty text fails the same way.
  for (size_t start = 0; start <= text.size();) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    int lesson = 0;
    if (!ParseNumber(text.substr(start, comma - start), 1, kLessonCount, &lesson)) return false;
    for (uint16_t b : *out)
      if (b == lesson) return false;  // the list never holds a lesson twice
    // Pieces are added to what is already there, so a second --bookmarks extends the list, and the
    // check above covers both.
    out->push_back(static_cast<uint16_t>(lesson));
    start = comma + 1;
  }
  return true;
}

// 0 when parsed; 0x100 after --help; otherwise the exit status.
int ParseOptions(int argc, char** argv, Options* o) {
  std::vector<const char*> files;
  for (int i = 0; i < argc; ++i) {
    const char* a = argv[i];
    bool more = i + 1 < argc;
    bool ok = true;
    if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
      std::fputs(kRenderIndexHelp, stdout);
      return 0x100;
    } else if (!std::strcmp(a, "--size") && more) {
      ok = ParsePair(argv[++i], 'x', 1, 8192, &o->width, &o->height);
    } else if (!std::strcmp(a, "--lesson") && more) {
      // The opening lesson may be 0, whereas a bookmark starts at 1.
      ok = ParseNumber(argv[++i], 0, kLessonCount, &o->lesson);
    } else if (!std::strcmp(a, "--bookmarks") && more) {
      ok = ParseBookmarks(argv[++i], &o->bookmarks);
    } else if (!std::strcmp(a, "--tap") && more) {
      int x = 0, y = 0;
      ok = ParsePair(argv[++i], ',', 0, 65535, &x, &y);
      // Added even if the pair was bad. The test of ok after the chain then ends the command, so
      // such a tap is not applied.
      o->taps.emplace_back(x, y);
    } else if (int font = TakeFontOption(argc, argv, &i, -400, &o->font)) {
      ok = font > 0;
    } else if (a[0] == '-' && a[1]) {
      std::fprintf(stderr, "dovrel-tool render-index: unknown or incomplete option '%s' (try --help)\n", a);
      return kExitUsage;
    } else {
      files.push_back(a);
    }
    if (!ok) {
      std::fprintf(stderr, "dovrel-tool render-index: bad value for '%s' (try --help)\n", a);
      return kExitUsage;
    }
  }
  if (files.size() != 1) {
    std::fprintf(stderr, "dovrel-tool render-index: give OUT.png (try --help)\n");
    return kExitUsage;
  }
  o->out = files[0];
  return 0;
}

// The dialog's side for an off-screen page: nothing to show or end.
struct PageHost final : IndexDialogHost {
  // The surface is borrowed: Render creates it and destroys it after the dialog.
  explicit PageHost(Surface* s) : surface(s) {}
  Surface* ListSurface() override { return surface; }
  void ShowList() override {}
  void SetScrollBar(int, int) override {}
  void EndDialog(IndexDialogCommand) override {}
  Surface* surface;
};

// A tap printed as a number: the lesson, minus the entry toggled, 0 for
// nothing, the least 32-bit number below the rows.
int32_t TapCode(const IndexHit& hit) {
  switch (hit.kind) {
    case IndexHit::Kind::kLesson: return hit.number;
    // The minus sign keeps entries apart from lessons: lesson 12 prints 12, while toggling entry
    // 12 prints -12.
    case IndexHit::Kind::kToggled: return -hit.number;
    case IndexHit::Kind::kBelowRows: return INT32_MIN;
    case IndexHit::Kind::kNothing: break;
  }
  return 0;
}

int Render(const Options& o) {
  StartHeadlessApplication();
  Surface* surface = CreateImageSurface(o.width, o.height, 1.0);
  if (!surface) {
    std::fprintf(stderr, "dovrel-tool render-index: no memory for the page\n");
    return kExitFailed;
  }
  AppState app{};
  app.font = o.font;
  app.currentLesson = static_cast<uint16_t>(o.lesson);
  app.bookmarks = o.bookmarks;
  // Loads bitmap resources 201, 202 and 203, which are deleted at the end of Render.
  for (int i = 0; i < 3; ++i) app.indexGlyphs[i] = LoadBitmapResource(static_cast<uint16_t>(201 + i));

  PageHost host(surface);
  IndexDialogState state{};
  // state keeps a pointer to app, so app must last until OnIndexDialogDestroy has run.
  state.app = &app;
  state.result = app.currentLesson;
  OnIndexDialogInit(state, host, o.width, o.height);
  OnIndexDialogPaint(state);
  // Each tap meets the list as the earlier ones left it, so an entry expanded by one tap can move
  // the rows under the next. The taps go straight to HitTestIndex, and one that hits a lesson does
  // not stop the rest.
  for (auto [x, y] : o.taps) std::printf("%d\n", TapCode(HitTestIndex(state.list.get(), x, y)));
  // Taps may have expanded or collapsed entries, so the list is painted again to show the state
  // after the last one.
  OnIndexDialogPaint(state);
  // A failure here does not stop the picture from being saved. If saving fails as well, its status
  // replaces this one.
  int status = FinishStandardOutput("render-index");
  if (!SaveSurfacePng(surface, o.out)) {
    std::fprintf(stderr, "dovrel-tool render-index: cannot write '%s'\n", o.out);
    status = kExitCannotWrite;
  }
  // The dialog goes first, because it was given the glyphs through app and the surface through
  // host.
  OnIndexDialogDestroy(state);
  for (Bitmap* glyph : app.indexGlyphs) DeleteBitmap(glyph);
  DestroyImageSurface(surface);
  return status;
}

}  // namespace

int RunRenderIndexCommand(int argc, char** argv) {
  Options options;
  int parsed = ParseOptions(argc, argv, &options);
  // 0x100 marks --help, which ends with status 0; a plain 0 means that the options were parsed and
  // Render may run.
  if (parsed) return parsed == 0x100 ? 0 : parsed;
  return Render(options);
}

}  // namespace dovrel
