#pragma once
// Independent tasks of one calculation spread over the machine's cores: the sections of every point
// of a pier column's level-2 results, for example, each written to its own record.

#include <cstddef>
#include <functional>

namespace platform {

// Runs task(i) once for every i in [0, count) on at most maxThreads threads (0: one a core), the
// calling thread among them, and returns once every task has ended. Tasks may run in any order and
// at the same time, so each writes only its own record. An exception of a task is rethrown here
// after every task has ended (the first one caught); the tasks not yet started then do not run.
// The helper threads are made on first use and kept; callers on several threads take turns, and a
// task that asks for tasks runs them on its own thread.
void RunTasksInParallel(std::size_t count, const std::function<void(std::size_t)>& task, unsigned maxThreads = 0);

}  // namespace platform
