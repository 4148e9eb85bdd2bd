// The whole public puzzle model.
#pragma once

#include "model/random.h"
#include "model/rules.h"
#include "model/state.h"
