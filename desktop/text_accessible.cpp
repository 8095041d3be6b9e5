// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/text_accessible.h"

#include <vector>

#include "desktop/text_widget.h"
#include "view/reading_text.h"
#include "view/screen_runs.h"
#include "view/selection.h"

namespace dovrel {

namespace {

// Lets screen readers read the lesson shown in a TextWidget. The factory wraps the widget in a
// TextAccessible, which keeps no copy of the text: its answers come from the reading map of the
// current article view, and are empty, 0 or -1 when there is none. The caret it reports is the
// first letter on screen. TextAnnouncer works the other way: it remembers what it last reported
// and sends events for what has changed. InstallTextAccessible has to run before Qt first looks up
// the widget's interface.
QString FromUcs4(const std::u32string& text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// Null means there is no text to read. Callers take a map that is not null to mean articleView is
// set too, and use it without another check.
const ReadingMap* MapOf(const AppState& app) { return ViewReadingMap(app.articleView.get()); }

int FirstOnScreen(const AppState& app) {
  const ReadingMap* map = MapOf(app);
  return map ? static_cast<int>(FirstLetterOnScreen(ScreenRuns(app.articleView.get()), *map).begin) : 0;
}

QString Title(const AppState& app) {
  const ReadingMap* map = MapOf(app);
  return map ? FromUcs4(HeadingText(*map, app.articleView->text, 0, true)) : QString();
}

// Both ends at 0 mean no hit; a hit from 0 to 5 still counts through its end.
bool ShowsHit(const AppState& app) {
  return app.articleView && (app.articleView->highlightStart || app.articleView->highlightEnd);
}

// The band a search hit brings up names the lesson by its headings; they
// describe the text area while the hit is shown.
QString Band(const AppState& app) {
  const ReadingMap* map = MapOf(app);
  return map && ShowsHit(app) ? FromUcs4(SourceLine(*map, app.articleView->text, true)) : QString();
}

// For other objects the null lets Qt go on to its other factories.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* widget = dynamic_cast<TextWidget*>(object);
  return widget ? new TextAccessible(widget, widget->App()) : nullptr;
}

}  // namespace

TextAccessible::TextAccessible(TextWidget* widget, AppState& app)
    : QAccessibleWidget(widget, QAccessible::Document), app_(app) {}

TextWidget* TextAccessible::Widget() const { return static_cast<TextWidget*>(widget()); }

void* TextAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast is needed here: the text interface is a separate base with its own address, which a
  // void pointer no longer tells.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString TextAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name) return Title(app_);
  if (kind == QAccessible::Value) return WholeText();
  if (kind == QAccessible::Description) return Band(app_);
  return QAccessibleWidget::text(kind);
}

QAccessible::State TextAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.readOnly = true;
  s.multiLine = true;
  s.selectableText = true;
  return s;
}

QString TextAccessible::WholeText() const {
  const ReadingMap* map = MapOf(app_);
  return map ? FromUcs4(map->text) : QString();
}

void TextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !HasSelection(app_.articleView.get())) return;
  *startOffset = static_cast<int>(app_.articleView->selectionStart);
  *endOffset = static_cast<int>(app_.articleView->selectionEnd);
}

int TextAccessible::selectionCount() const { return HasSelection(app_.articleView.get()) ? 1 : 0; }

// There is at most one selection, so adding one replaces it.
void TextAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void TextAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0 && ClearSelection(app_.articleView.get())) Widget()->RepaintSelection();
}

void TextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  int count = characterCount();
  if (selectionIndex != 0 || !app_.articleView) return;
  // Clamped while still signed, as a negative offset would become huge in uint32_t, then put in
  // order: with 100 characters, 120 and -5 become 100 and 0, and the span is 0 to 100.
  startOffset = std::clamp(startOffset, 0, count);
  endOffset = std::clamp(endOffset, 0, count);
  SetSelection(app_.articleView.get(), ReadingSpan{static_cast<uint32_t>(std::min(startOffset, endOffset)),
                                             static_cast<uint32_t>(std::max(startOffset, endOffset))});
  Widget()->RepaintSelection();
}

int TextAccessible::cursorPosition() const { return FirstOnScreen(app_); }

// The caret follows the page; the page is moved by the reader's own keys.
void TextAccessible::setCursorPosition(int) {}

QString TextAccessible::text(int startOffset, int endOffset) const {
  // The end is exclusive: 3 and 7 give the four characters 3 to 6.
  return WholeText().mid(startOffset, endOffset - startOffset);
}

int TextAccessible::characterCount() const { return static_cast<int>(WholeText().size()); }

QRect TextAccessible::characterRect(int offset) const {
  const ReadingMap* map = MapOf(app_);
  PixelRect box{};
  if (!map || offset < 0 || !CharacterBox(ScreenRuns(app_.articleView.get()), *map, static_cast<uint32_t>(offset), &box))
    return QRect();
  // QRect counts both corners as inside, the box excludes its right and bottom: 10 to 18 becomes
  // 10 to 17, still 8 wide.
  QRect local(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
  return QRect(Widget()->mapToGlobal(local.topLeft()), local.size());
}

int TextAccessible::offsetAtPoint(const QPoint& point) const {
  const ReadingMap* map = MapOf(app_);
  QPoint local = Widget()->mapFromGlobal(point);
  if (!map || !Widget()->rect().contains(local)) return -1;
  ReadingSpan letter = LetterAt(ScreenRuns(app_.articleView.get()), *map, local.x(), local.y());
  return letter.Empty() ? -1 : static_cast<int>(letter.begin);
}

void TextAccessible::scrollToSubstring(int, int) {}

QString TextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = offset;
  return QString();
}

void InstallTextAccessible() {
  static bool installed = false;
  if (!installed) QAccessible::installFactory(Factory);
  installed = true;
}

void TextAnnouncer::Announce(TextWidget* widget, const AppState& app) {
  // Returning before anything is remembered keeps the next active call comparing with what was
  // last announced.
  if (!QAccessible::isActive() || !app.articleView) return;
  const uint8_t* text = app.articleView->text;
  if (text != text_) {
    text_ = text;
    const ReadingMap* map = MapOf(app);
    QString shown = map ? FromUcs4(map->text) : QString();
    QAccessibleEvent named(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    // The old text is reported as replaced by the new from offset 0, so shown_ may change only
    // after this.
    QAccessibleTextUpdateEvent changed(widget, 0, shown_, shown);
    QAccessible::updateAccessibility(&changed);
    shown_ = shown;
    // No real offset is -1, so the caret is announced again for the new text even at the same
    // number.
    caret_ = -1;
  }
  // Both ends packed into one number to compare: 3 and 7 give 0x00030007, and no hit gives 0.
  uint32_t hit = ShowsHit(app) ? (uint32_t{app.articleView->highlightStart} << 16) | app.articleView->highlightEnd : 0;
  if (hit != hit_) {
    hit_ = hit;
    QAccessibleEvent described(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
  }
  int caret = FirstOnScreen(app);
  if (caret != caret_) {
    caret_ = caret;
    QAccessibleTextCursorEvent moved(widget, caret);
    QAccessible::updateAccessibility(&moved);
  }
}

}  // namespace dovrel
