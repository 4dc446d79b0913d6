// The stream type, its subscriptions and factories, without the operators: for headers that
// hold, return or subscribe streams. Code that chains operators includes Observable.h.
#pragma once

#include "engine/rx/detail/ObservableCore.h"
