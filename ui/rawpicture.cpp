// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A tool of the build: writes the pixels of a picture as they are, so that the game
// reads its window icon without decoding a PNG (see ui/mainicon.cpp).
//
//   diagora_rawpicture PICTURE OUTPUT
//
// OUTPUT holds the picture's pixels row by row from the top, each as four bytes red,
// green, blue and alpha, not premultiplied; nothing before or after them.  Exits 1,
// with a line on standard error, where PICTURE cannot be read or OUTPUT written.
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: diagora_rawpicture PICTURE OUTPUT\n", stderr);
        return 1;
    }
    const QImage picture =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGBA8888);
    if (picture.isNull()) {
        std::fprintf(stderr, "diagora_rawpicture: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    bool written = output.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const qint64 rowBytes = qint64(picture.width()) * 4;
    for (int y = 0; written && y < picture.height(); ++y)
        written = output.write(reinterpret_cast<const char*>(picture.constScanLine(y)), rowBytes) ==
                  rowBytes;
    if (!written || !output.flush()) {
        std::fprintf(stderr, "diagora_rawpicture: cannot write %s\n", argv[2]);
        output.remove();
        return 1;
    }
    return 0;
}
