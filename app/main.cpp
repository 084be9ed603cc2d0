#include "shell/CDKPApp.h"

int main(int argc, char** argv) {
    shell::CDKPApp application(argc, argv);
    return application.run();
}
