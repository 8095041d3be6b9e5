/*
 * Runs the program's message loop on top of Qt's event loop. Posted messages wait in one shared
 * queue; GetNextMessage hands those out first, then paint requests, and waits inside Qt only when
 * there is neither. DispatchMessage passes a message to its window, and DispatchPendingMessages
 * works through what is ready without waiting.
 */
#include "platform/message_loop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <deque>

#include "platform/window_record.h"

namespace {

std::deque<Message>& Queue() {
  static std::deque<Message> q;
  return q;
}

// The next queued message for a live window (or for no window), if any.
bool TakeQueued(Message* out) {
  std::deque<Message>& q = Queue();
  while (!q.empty()) {
    Message m = q.front();
    q.pop_front();
    // Reads the window's record, so the record must outlast the messages queued for it.
    if (m.window && m.window->destroyed) continue;
    *out = m;
    return true;
  }
  return false;
}

// Paint messages are never queued here; one is made from a window's pending state once the queue
// has nothing to give.
bool TakePaint(Message* out) {
  Window* w = WindowWaitingForPaint();
  if (!w) return false;
  *out = Message{w, kMsgPaint, 0, 0, 0, 0};
  return true;
}

// A paint message leaves the window painted even when its procedure never
// began painting, so the loop cannot spin on it.
void AfterDispatch(const Message& m) {
  if (m.message == kMsgPaint && m.window && m.first == 0) m.window->paintPending = false;
}

}  // namespace

void QueueMessage(const Message& message) {
  Queue().push_back(message);
  // GetNextMessage may be asleep in processEvents and would not notice the new entry by itself.
  WakeMessageLoop();
}

void WakeMessageLoop() {
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

// A message without a window does nothing when dispatched, but it makes a waiting GetNextMessage
// return.
void WakeDialogLoop() { QueueMessage(Message{nullptr, kMsgNull, 0, 0, 0, 0}); }

int GetNextMessage(Message* message) {
  for (;;) {
    ReleaseDestroyedWidgets();
    // On quit the result is 0 but the message is still filled in, with the exit code in its first
    // parameter.
    if (TakeQueued(message) || TakePaint(message)) return message->message == kMsgQuit ? 0 : 1;
    // Without an application there are no events to wait for, so an empty queue ends the loop with
    // -1.
    if (!QCoreApplication::instance()) return -1;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
  }
}

// The character message joins the back of the queue, behind messages already waiting.
void TranslateKeyMessage(const Message& m) {
  if ((m.message == kMsgKeyDown || m.message == kMsgSystemKeyDown) && m.character)
    QueueMessage(Message{m.window, kMsgChar, m.character, m.second, m.modifiers, 0});
  // F1 asks for help, as desktop users expect.
  if (m.message == kMsgKeyDown && m.first == kKeyF1 && m.modifiers == 0)
    QueueMessage(Message{m.window, kMsgHelp, 0, 0, 0, 0});
}

intptr_t DispatchMessage(const Message& m) {
  if (!m.window) return 0;
  intptr_t result = SendMessage(m.window, m.message, m.first, m.second);
  AfterDispatch(m);
  return result;
}

void PostQuit(int code) { QueueMessage(Message{nullptr, kMsgQuit, static_cast<uintptr_t>(code), 0, 0, 0}); }

int DispatchPendingMessages() {
  int count = 0;
  // The limit ends the call even if handlers keep posting new messages.
  for (int round = 0; round < 10000; ++round) {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
    ReleaseDestroyedWidgets();
    // Quit stays in the queue, so that a later GetNextMessage still sees it.
    if (!Queue().empty() && Queue().front().message == kMsgQuit) break;
    Message m;
    if (!TakeQueued(&m) && !TakePaint(&m)) break;
    DispatchMessage(m);
    ++count;
  }
  return count;
}

void ClearMessageQueue() { Queue().clear(); }
