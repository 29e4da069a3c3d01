/*
 * Builds the application from the command line and returns its run's result.
 */
#include "qt/tessaro_app.h"

int main(int argc, char** argv) {
    tessaro::CTessaroApp app(argc, argv);
    return app.run();
}
