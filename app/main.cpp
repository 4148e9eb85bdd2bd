// Diagora: starts the application, shows the one game window and runs until it closes.
#include "ui/diagora_u1.h"
#include "ui/mainicon.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InitApplication();

    TfDiagora window; // sets fDiagora and builds the first puzzle before it is shown
    window.show();
    return QApplication::exec();
}
