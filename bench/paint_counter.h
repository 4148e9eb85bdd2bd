// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the paint events that reach the widgets it is installed on.
#pragma once

#include <QEvent>
#include <QObject>

class PaintCounter : public QObject {
public:
    using QObject::QObject;
    long long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};
