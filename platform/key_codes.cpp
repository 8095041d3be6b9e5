/*
 * Turns Qt key events into the program's virtual-key codes and modifier bits. Letters, digits and
 * function keys are computed by their offset within a range; other keys are looked up in a table.
 */
#include "platform/key_codes.h"

#include "platform/messages.h"

namespace {

struct KeyPair {
  int qt;
  uint16_t code;
};

// Qt keys may share a code: Tab and Backtab both give kKeyTab, so the code alone does not tell
// them apart.
const KeyPair kKeys[] = {
    {Qt::Key_Backspace, kKeyBack}, {Qt::Key_Tab, kKeyTab},         {Qt::Key_Backtab, kKeyTab},
    {Qt::Key_Return, kKeyReturn},  {Qt::Key_Enter, kKeyReturn},    {Qt::Key_Shift, kKeyShift},
    {Qt::Key_Control, kKeyControl}, {Qt::Key_Alt, kKeyMenu},       {Qt::Key_Escape, kKeyEscape},
    {Qt::Key_Space, kKeySpace},    {Qt::Key_PageUp, kKeyPrior},    {Qt::Key_PageDown, kKeyNext},
    {Qt::Key_End, kKeyEnd},        {Qt::Key_Home, kKeyHome},       {Qt::Key_Left, kKeyLeft},
    {Qt::Key_Up, kKeyUp},          {Qt::Key_Right, kKeyRight},     {Qt::Key_Down, kKeyDown},
    {Qt::Key_Insert, kKeyInsert},  {Qt::Key_Delete, kKeyDelete},
};

}  // namespace

uint16_t VirtualKeyOf(const QKeyEvent& event) {
  int key = event.key();
  // Qt numbers these keys consecutively, so Key_C gives 'A' + 2 = 'C', whether or not Shift is
  // held.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<uint16_t>('A' + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<uint16_t>('0' + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<uint16_t>(kKeyF1 + (key - Qt::Key_F1));
  for (const KeyPair& k : kKeys)
    if (k.qt == key) return k.code;
  return 0;
}

// Modifiers other than these three, such as Meta or the keypad flag, are dropped.
uint8_t ModifiersOf(Qt::KeyboardModifiers modifiers) {
  uint8_t bits = 0;
  if (modifiers & Qt::ShiftModifier) bits |= kModShift;
  if (modifiers & Qt::ControlModifier) bits |= kModControl;
  if (modifiers & Qt::AltModifier) bits |= kModAlt;
  return bits;
}
