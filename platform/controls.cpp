/*
 * Builds dialog controls as Qt widgets and gives the program a window-style interface to them.
 * CreateControl makes the widget for a template and ties it to a Window record; the later calls
 * find the widget again through As, which yields nothing for a wrong kind, so they then do nothing
 * or return a neutral value. User actions travel back as command messages posted to the parent.
 * Edit text holds direction marks inside the widget, so text and positions are converted each way
 * at this boundary.
 */
#include "platform/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

#include "platform/font_faces_qt.h"
#include "platform/image_surface_qt.h"
#include "platform/window_record.h"
#include "platform/window_widgets.h"

namespace {

// Edit fields show their text in the order given, as the handheld did: each
// line starts with a left-to-right override that the program never sees.
constexpr char16_t kOverride = 0x202D;
// Removed from text and skipped in positions like the override, though WithMarks does not write
// it.
constexpr char16_t kPopDirection = 0x202C;

bool IsMark(QChar c) { return c.unicode() == kOverride || c.unicode() == kPopDirection; }

QString WithoutMarks(const QString& raw) {
  QString out;
  for (QChar c : raw)
    if (!IsMark(c)) out.append(c);
  return out;
}

// An empty text still gets one mark, and a text ending in a newline gets one for its empty last
// line.
QString WithMarks(const QString& text) {
  QString out{QChar(kOverride)};
  for (QChar c : text) {
    out.append(c);
    if (c == QChar('\n')) out.append(QChar(kOverride));
  }
  return out;
}

// Counts the characters before the position that are not marks. In mark, a, newline, mark, b,
// widget position 4 is program position 2.
int ToProgramPosition(const QString& raw, int widgetPosition) {
  int p = 0;
  for (int i = 0; i < widgetPosition && i < raw.size(); ++i)
    if (!IsMark(raw[i])) ++p;
  return p;
}

// Also steps over marks standing right at the target, so the caret lands behind a line's mark. In
// mark, a, newline, mark, b, program position 2 gives 4, not 3.
int ToWidgetPosition(const QString& raw, int programPosition) {
  int p = 0, i = 0;
  while (i < raw.size() && (IsMark(raw[i]) || p < programPosition)) {
    if (!IsMark(raw[i])) ++p;
    ++i;
  }
  return i;
}

// Null for a missing or destroyed window, one that is not a control, or a widget of another class,
// so callers need only test the result.
template <typename T>
T* As(Window* w) {
  return w && !w->destroyed && w->kind == WindowKind::Control ? qobject_cast<T*>(w->frame.data()) : nullptr;
}

void Notify(Window* control, uint16_t code) {
  PostMessage(control->parent, kMsgCommand, MakeParam(static_cast<uint16_t>(control->controlId), code),
              reinterpret_cast<intptr_t>(control));
}

// Drops each '&' and keeps the character after it: "&File" gives "File", "A&&B" gives "A&B". A '&'
// at the very end stays.
QString WithoutPrefixes(const QString& text) {
  QString out;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == QChar('&') && i + 1 < text.size()) ++i;
    out.append(text[i]);
  }
  return out;
}

// Fields that are empty or 0 keep the application font's value. The sign of the height is dropped,
// so -12 and 12 both mean 12 pixels; widening to 64 bits first keeps the absolute value of the
// smallest int from overflowing.
QFont ToQFont(const Font& f) {
  QFont q = QApplication::font();
  if (!f.face.empty()) q.setFamily(ToQString(f.face));
  if (f.height) q.setPixelSize(static_cast<int>(std::min<int64_t>(std::abs(int64_t{f.height}), kLargestFontPixelSize)));
  if (f.weight) q.setWeight(static_cast<QFont::Weight>(std::clamp(f.weight, 100, 900)));
  q.setUnderline(f.underline);
  return q;
}

// The line edit keeps its caret after the leading mark, and the mark in front.
void KeepMark(QLineEdit* edit) {
  // Moving to 1 raises this signal again, but with a position that no longer matches, so it ends
  // there. A selection is left alone, as setting the caret would clear it.
  QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [edit](int, int now) {
    if (now == 0 && !edit->hasSelectedText() && edit->text().startsWith(QChar(kOverride)))
      edit->setCursorPosition(1);
  });
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& raw) {
    if (raw.startsWith(QChar(kOverride)) && raw.count(QChar(kOverride)) == 1) return;
    // The caret is taken in program units before the text is rewritten. Typing x ahead of the mark
    // of "ab" leaves caret 1; in the rewritten text, with the mark in front, that becomes widget
    // position 2. setText does not raise textEdited, so this does not call itself.
    int caret = ToProgramPosition(raw, edit->cursorPosition());
    QString plain = WithoutMarks(raw);
    edit->setText(WithMarks(plain));
    edit->setCursorPosition(ToWidgetPosition(edit->text(), caret));
  });
}

class OwnerDrawnButton : public QAbstractButton {
 public:
  OwnerDrawnButton(Window* control, QWidget* parent) : QAbstractButton(parent), control_(control) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    Surface* surface = GetWindowSurface(control_);
    if (!surface) return;
    // The surface follows the widget's size and pixel ratio at each paint; the minimum of 1 avoids
    // an empty image.
    ResizeImageSurface(surface, std::max(1, width()), std::max(1, height()), devicePixelRatioF());
    // The request lives on this stack frame and its address goes into the message, so it is sent
    // rather than posted as in Notify.
    DrawItemRequest request{control_->controlId, control_, surface, PixelRect{0, 0, width(), height()},
                            isDown(), hasFocus()};
    control_->drawingItself = true;
    SendMessage(control_->parent, kMsgDrawItem, static_cast<uintptr_t>(control_->controlId),
                reinterpret_cast<intptr_t>(&request));
    control_->drawingItself = false;
    // The parent has drawn into the surface by now; this step puts the result on the widget.
    PaintBackingImage(control_, this);
  }

 private:
  Window* control_;
};

QWidget* MakeEdit(Window* w, const ControlTemplate& c, QWidget* parent) {
  Qt::Alignment align = (c.options & kControlRight) ? Qt::AlignRight : (c.options & kControlCentre) ? Qt::AlignHCenter : Qt::AlignLeft;
  if (c.options & kControlMultiLine) {
    auto* edit = new QPlainTextEdit(parent);
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(align);
    option.setTextDirection(Qt::LeftToRight);
    edit->document()->setDefaultTextOption(option);
    if (!(c.options & kControlBorder)) edit->setFrameShape(QFrame::NoFrame);
    edit->setPlainText(WithMarks(ToQString(c.text)));
    // textChanged also fires when the program sets the text, so nothing is posted until the record
    // is marked ready. The first text is set before connecting.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [w] {
      if (w->ready) Notify(w, kNotifyEditChanged);
    });
    return edit;
  }
  auto* edit = new QLineEdit(parent);
  edit->setAlignment(align | Qt::AlignVCenter);
  edit->setFrame(c.options & kControlBorder);
  edit->setText(WithMarks(ToQString(c.text)));
  KeepMark(edit);
  // Connected after KeepMark: Qt runs slots in connection order, so the mark is restored before
  // the parent is notified.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [w] { Notify(w, kNotifyEditChanged); });
  return edit;
}

QWidget* MakeList(Window* w, const ControlTemplate& c, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setVerticalScrollBarPolicy((c.options & kControlVerticalScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  if (!(c.options & kControlBorder)) list->setFrameShape(QFrame::NoFrame);
  // Without this option the parent hears nothing from the list.
  if (c.options & kControlNotify) {
    QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                     [w] { Notify(w, kNotifyListSelectionChanged); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [w] { Notify(w, kNotifyListDoubleClicked); });
  }
  return list;
}

QWidget* MakePicture(const ControlTemplate& c, QWidget* parent, QRect* place) {
  auto* label = new QLabel(parent);
  Bitmap* bitmap = LoadBitmapResource(c.bitmapId);
  if (const QImage* image = ImageOfBitmap(bitmap)) {
    label->setPixmap(QPixmap::fromImage(*image));
    // A template size of 0 by 0 takes the image's own size, handed back through the rectangle that
    // CreateControl then applies.
    if (c.width == 0 && c.height == 0) place->setSize(image->size());
  }
  // The pixmap is a converted copy of the image, so the bitmap can go.
  DeleteBitmap(bitmap);
  return label;
}

QWidget* MakeText(const ControlTemplate& c, QWidget* parent) {
  QString text = ToQString(c.text);
  auto* label = new QLabel((c.options & kControlNoPrefix) ? text : WithoutPrefixes(text), parent);
  // Otherwise Qt could take text that looks like markup for rich text.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(((c.options & kControlCentre) ? Qt::AlignHCenter : (c.options & kControlRight) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
  return label;
}

QWidget* MakeWidget(Window* w, const ControlTemplate& c, QWidget* parent, QRect* place) {
  switch (c.kind) {
    case ControlKind::Text: return MakeText(c, parent);
    case ControlKind::Picture: return MakePicture(c, parent, place);
    case ControlKind::Edit: return MakeEdit(w, c, parent);
    case ControlKind::List: return MakeList(w, c, parent);
    case ControlKind::Radio: {
      auto* radio = new QRadioButton(WithoutPrefixes(ToQString(c.text)), parent);
      QObject::connect(radio, &QRadioButton::clicked, radio, [w] { Notify(w, kNotifyClicked); });
      return radio;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(ToQString(c.text), parent);
      // In a QDialog, an auto-default button would answer the Enter key when focused.
      button->setAutoDefault(false);
      QObject::connect(button, &QPushButton::clicked, button, [w] { Notify(w, kNotifyClicked); });
      return button;
    }
    case ControlKind::OwnerDrawButton: {
      auto* button = new OwnerDrawnButton(w, parent);
      button->setText(ToQString(c.text));
      button->setFocusPolicy((c.options & kControlTabStop) ? Qt::StrongFocus : Qt::NoFocus);
      button->setCursor(Qt::PointingHandCursor);
      QObject::connect(button, &QAbstractButton::clicked, button, [w] { Notify(w, kNotifyClicked); });
      return button;
    }
  }
  return nullptr;
}

bool IsSorted(Window* list) { return list->controlOptions & kControlSorted; }

}  // namespace

Window* CreateControl(Window* dialog, const ControlTemplate& c, const QRect& place) {
  Window* w = NewWindow(WindowKind::Control);
  w->parent = dialog;
  w->controlId = c.id;
  w->controlOptions = c.options;
  // A copy, because a picture may change its size in MakeWidget.
  QRect at = place;
  QWidget* widget = MakeWidget(w, c, dialog->client, &at);
  w->frame = widget;
  widget->setGeometry(at);
  widget->show();
  return w;
}

// Setting a single-line field posts no change notice, as textEdited reports user edits only; a
// multi-line field that is ready does post one.
void SetControlTextOf(Window* w, const QString& text) {
  if (auto* e = As<QLineEdit>(w)) e->setText(WithMarks(text));
  else if (auto* m = As<QPlainTextEdit>(w)) m->setPlainText(WithMarks(text));
  else if (auto* l = As<QLabel>(w)) l->setText((w->controlOptions & kControlNoPrefix) ? text : WithoutPrefixes(text));
  else if (auto* b = As<QAbstractButton>(w)) { b->setText(text); b->update(); }
}

QString ControlTextOf(Window* w) {
  if (auto* e = As<QLineEdit>(w)) return WithoutMarks(e->text());
  if (auto* m = As<QPlainTextEdit>(w)) return WithoutMarks(m->toPlainText());
  if (auto* l = As<QLabel>(w)) return l->text();
  if (auto* b = As<QAbstractButton>(w)) return b->text();
  return QString();
}

// --- list boxes ------------------------------------------------------------

void ClearList(Window* w) {
  if (auto* list = As<QListWidget>(w)) {
    // Blocks the list's own signals so that a change made by the program is not reported to the
    // parent as a user's selection. The other list calls that change something do the same.
    QSignalBlocker quiet(list);
    list->clear();
  }
}

int AddListEntry(Window* w, const char16_t* text) {
  auto* list = As<QListWidget>(w);
  if (!list) return -1;
  if (!IsSorted(w)) return InsertListEntry(w, -1, text);
  QString entry = ToQString(text);
  // The new entry goes before the first one that sorts after it, or at the end. Equal entries keep
  // their order of arrival: "A" added to "a", "B" goes to index 1.
  int at = list->count();
  for (int i = 0; i < list->count(); ++i)
    if (QString::compare(entry, list->item(i)->text(), Qt::CaseInsensitive) < 0) {
      at = i;
      break;
    }
  return InsertListEntry(w, at, text);
}

int InsertListEntry(Window* w, int index, const char16_t* text) {
  auto* list = As<QListWidget>(w);
  if (!list) return -1;
  // An index out of range appends. The sorted option is not looked at here.
  if (index < 0 || index > list->count()) index = list->count();
  QSignalBlocker quiet(list);
  list->insertItem(index, ToQString(text));
  return index;
}

int ListEntryCount(Window* w) {
  auto* list = As<QListWidget>(w);
  return list ? list->count() : -1;
}

int SelectListEntryByPrefix(Window* w, int after, const char16_t* prefix) {
  auto* list = As<QListWidget>(w);
  if (!list) return -1;
  QString p = ToQString(prefix);
  int n = list->count();
  // The search starts behind `after` and wraps, trying `after` itself last: with five entries and
  // `after` 3 the order is 4, 0, 1, 2, 3. An empty list skips the loop, so there is no remainder
  // by zero.
  int start = after < 0 || after >= n ? 0 : after + 1;
  for (int k = 0; k < n; ++k) {
    int i = (start + k) % n;
    if (list->item(i)->text().startsWith(p, Qt::CaseInsensitive)) {
      SelectListEntry(w, i);
      return i;
    }
  }
  return -1;
}

void SelectListEntry(Window* w, int index) {
  auto* list = As<QListWidget>(w);
  if (!list) return;
  QSignalBlocker quiet(list);
  // An index out of range clears both the selection and the current row.
  if (index < 0 || index >= list->count()) {
    list->clearSelection();
    list->setCurrentRow(-1);
    return;
  }
  list->setCurrentRow(index);
  list->scrollToItem(list->item(index));
}

int SelectedListEntry(Window* w) {
  auto* list = As<QListWidget>(w);
  if (!list) return -1;
  QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.first());
}

int ListEntryText(Window* w, int index, char16_t* buffer, int capacity) {
  auto* list = As<QListWidget>(w);
  if (!list || index < 0 || index >= list->count() || !buffer || capacity <= 0) return -1;
  return CopyText(list->item(index)->text(), buffer, capacity);
}

// --- edit fields ------------------------------------------------------------

void SetEditLengthLimit(Window* w, int units) {
  w = As<QLineEdit>(w) || As<QPlainTextEdit>(w) ? w : nullptr;
  if (!w) return;
  w->lengthLimit = units > 0 ? units : 0;
  // One unit more than asked, for the leading mark: a limit of 5 becomes 6. Without a limit it
  // returns to Qt's default of 32767. For a multi-line field the stored limit is applied in
  // ReplaceEditSelection.
  if (auto* e = As<QLineEdit>(w)) e->setMaxLength(units > 0 ? units + 1 : 32767);
}

void ReplaceEditSelection(Window* w, const char16_t* text, bool) {
  QString insert = ToQString(text);
  if (auto* e = As<QLineEdit>(w)) {
    e->insert(insert);  // goes on the field's undo stack
  } else if (auto* m = As<QPlainTextEdit>(w)) {
    QTextCursor cursor = m->textCursor();
    if (w->lengthLimit > 0) {
      // The selected text is about to be replaced, so its length counts as free: limit 10, text 8
      // and selection 3 leave room for 5.
      int room = w->lengthLimit - static_cast<int>(WithoutMarks(m->toPlainText()).size()) +
                 static_cast<int>(WithoutMarks(cursor.selectedText()).size());
      insert.truncate(std::max(0, room));
    }
    cursor.insertText(insert);
    m->setTextCursor(cursor);
  }
}

void GetEditSelection(Window* w, int* start, int* end) {
  int s = 0, e = 0;
  if (auto* edit = As<QLineEdit>(w)) {
    QString raw = edit->text();
    // Without a selection both ends are the caret. Start is never after end, whichever way the
    // user selected.
    int a = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    int b = edit->hasSelectedText() ? a + static_cast<int>(edit->selectedText().size()) : a;
    s = ToProgramPosition(raw, a);
    e = ToProgramPosition(raw, b);
  } else if (auto* m = As<QPlainTextEdit>(w)) {
    QString raw = m->toPlainText();
    s = ToProgramPosition(raw, m->textCursor().selectionStart());
    e = ToProgramPosition(raw, m->textCursor().selectionEnd());
  }
  if (start) *start = s;
  if (end) *end = e;
}

void SetEditSelection(Window* w, int start, int end) {
  if (auto* edit = As<QLineEdit>(w)) {
    QString raw = edit->text();
    int length = static_cast<int>(WithoutMarks(raw).size());
    // For "hello", 1 to 3 becomes widget positions 2 to 4 behind the mark and selects "el". A
    // negative end means the end of the text.
    int a = ToWidgetPosition(raw, std::clamp(start, 0, length));
    int b = ToWidgetPosition(raw, end < 0 ? length : std::clamp(end, 0, length));
    if (a == b) edit->setCursorPosition(a);
    else edit->setSelection(a, b - a);
  } else if (auto* m = As<QPlainTextEdit>(w)) {
    QString raw = m->toPlainText();
    int length = static_cast<int>(WithoutMarks(raw).size());
    QTextCursor cursor = m->textCursor();
    cursor.setPosition(ToWidgetPosition(raw, std::clamp(start, 0, length)));
    // The first call put the anchor at the start; keeping it there while the caret moves makes the
    // selection.
    cursor.setPosition(ToWidgetPosition(raw, end < 0 ? length : std::clamp(end, 0, length)), QTextCursor::KeepAnchor);
    m->setTextCursor(cursor);
  }
}

// --- buttons and fonts ------------------------------------------------------

void SetButtonCheck(Window* w, bool checked) {
  auto* button = As<QAbstractButton>(w);
  if (!button || !button->isCheckable()) return;
  QSignalBlocker quiet(button);
  bool exclusive = button->autoExclusive();
  // With exclusivity off, checking a button does not clear its neighbours either, so the caller
  // clears them.
  button->setAutoExclusive(false);  // lets the program clear every button of the group
  button->setChecked(checked);
  button->setAutoExclusive(exclusive);
}

bool IsButtonChecked(Window* w) {
  auto* button = As<QAbstractButton>(w);
  return button && button->isCheckable() && button->isChecked();
}

void SetControlFont(Window* w, Font* font, bool redraw) {
  if (!w || w->destroyed || !w->frame) return;
  w->hasOwnFont = font != nullptr;
  // Keeps a copy of the description rather than the pointer. No font brings back the inherited
  // one.
  w->ownFont = font ? Font{font->height, font->weight, font->underline, font->face} : Font{0, 0, false, {}};
  w->frame->setFont(font ? ToQFont(w->ownFont) : QFont());
  if (redraw) w->frame->update();
}

ControlFontDescription ReadControlFont(Window* w) {
  ControlFontDescription d{0, 0, false, {}};
  if (!w || w->destroyed || !w->frame) return d;
  QFontInfo info(w->frame->font());
  std::u16string face = w->hasOwnFont && !w->ownFont.face.empty() ? w->ownFont.face : FromQString(info.family());
  // The height set by the program comes back with its sign, so 12 reads as 12; otherwise the pixel
  // size Qt resolved is given as a negative number.
  d.height = w->hasOwnFont && w->ownFont.height ? w->ownFont.height : -info.pixelSize();
  d.weight = w->hasOwnFont && w->ownFont.weight ? w->ownFont.weight : info.weight();
  d.underline = w->frame->font().underline();
  // At most 31 units of the name are copied, leaving a place for the closing 0.
  size_t n = std::min<size_t>(face.size(), 31);
  std::copy(face.begin(), face.begin() + n, d.face);
  d.face[n] = 0;
  return d;
}
