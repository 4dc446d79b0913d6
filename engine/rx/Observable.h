// The stream type with all its operators (ObservableType.h has the type alone).
//
// Every operator returns a new Observable; nothing runs until Subscribe. Functions given to
// operators may throw: the exception becomes the stream's error. An error that reaches a
// subscriber without an error handler is logged with its message. Notifications of one
// subscription never overlap; they arrive on the thread that produced them (a worker for
// Start, the main thread for ObserveOnMainThread, timers and frame streams).
#pragma once

#include "engine/rx/detail/ObservableCore.h"

#include "engine/rx/ConnectableObservable.h"
#include "engine/rx/detail/BasicOperators.h"
#include "engine/rx/detail/CombineOperators.h"
#include "engine/rx/detail/LifetimeOperators.h"
#include "engine/rx/detail/SubjectCore.h"
#include "engine/rx/detail/TaskOperators.h"
#include "engine/rx/detail/TimeOperators.h"
