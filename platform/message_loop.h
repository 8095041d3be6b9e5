#pragma once
#include <cstdint>

#include "platform/messages.h"

// The thread's message loop: posted messages in order, then a paint message
// for a window that waits for one, then the desktop's own events.

// Fetches the next message, waiting for one. 0 for the quit message (its code
// in `first`), -1 when there is no application to wait on.
int GetNextMessage(Message* message);
// Key-down messages that type a character queue a character message; F1
// queues the help message.
void TranslateKeyMessage(const Message& message);
// Hands the message to its window's procedure and returns the result.
intptr_t DispatchMessage(const Message& message);
void PostQuit(int code);

// Handles the desktop's pending events and dispatches every message that is
// waiting (paints included), without waiting. Returns how many were dispatched;
// a quit message met on the way stays queued. For tests and modal waits.
int DispatchPendingMessages();
// Drops every queued message (tests).
void ClearMessageQueue();
