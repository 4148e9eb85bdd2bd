// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation tests run in an application with the English of the source installed,
// whatever language the environment asks for.
#include "presentation/catalogues.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    diagora::words::LoadTranslations({});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
