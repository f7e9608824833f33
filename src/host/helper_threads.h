// Threads that help the process that converts: how many may be busy at
// once, and how one starts so that it never takes a signal (the run's
// signals are the converting thread's to handle).
#pragma once

#include <functional>
#include <thread>
#include <vector>

// How many threads this process may keep busy, its own among them: its
// share of the processors, and never more than it may run on.
int BusyThreadLimit();
// Side by side, processes share the processors: each is given its part.
void LimitBusyThreads(int threads);
// Starts a thread with every signal blocked, added to threads; false when
// the system has none to give.
bool StartQuietThread(std::vector<std::thread>& threads, std::function<void()> body);
