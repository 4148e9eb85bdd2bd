// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole public puzzle model.
#pragma once

#include "model/code.h"
#include "model/hint.h"
#include "model/memory.h"
#include "model/play.h"
#include "model/progress.h"
#include "model/random.h"
#include "model/reasoning.h"
#include "model/rules.h"
#include "model/session.h"
#include "model/state.h"
