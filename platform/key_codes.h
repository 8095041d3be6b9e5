#pragma once
// Inside the platform layer only: Qt keys as the program's virtual-key codes.
#include <QKeyEvent>

#include <cstdint>

// 0 for a key that has no code of its own.
uint16_t VirtualKeyOf(const QKeyEvent& event);
uint8_t ModifiersOf(Qt::KeyboardModifiers modifiers);
