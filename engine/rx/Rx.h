// The reactive-streams library in one include: streams, subjects, properties, schedulers.
#pragma once

#include "engine/rx/CancellationToken.h"
#include "engine/rx/ConnectableObservable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/MainThreadQueue.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ObservableDestroyTrigger.h"
#include "engine/rx/ObservableTriggerBase.h"
#include "engine/rx/ObservableYieldInstruction.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/rx/WorkerPool.h"
