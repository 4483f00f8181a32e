/*
 * Passes the command line to Zinkel1::Run and returns its result as exit code.
 */
#include "gluecksspiele/Zinkel1.h"

int main(int argc, char** argv) { return Zinkel1::Run(argc, argv); }
