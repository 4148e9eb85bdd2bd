// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window suite runs in the English of the source, with its plural forms, whatever
// language the environment asks for: installed as the application starts.
#include "presentation/catalogues.h"

#include <QCoreApplication>

namespace {

void InstallSourceLanguage() {
    diagora::words::LoadTranslations({});
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallSourceLanguage)
