#include "platform/ui/application.h"

int main(int argc, char** argv) {
    const lumora::Application application(argc, argv);
}
