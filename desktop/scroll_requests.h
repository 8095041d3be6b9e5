#pragma once
#include <cstdint>
#include <functional>

class QObject;
class QScrollBar;

// A vertical scroll bar whose thumb the program owns: Qt's own move is undone
// before the handler hears of the action (a scroll code and, for the thumb,
// its position), and the handler sets the position it wants.
void ConnectScrollRequests(QScrollBar* bar, QObject* context, std::function<void(uint16_t code, int thumb)> onScroll);
