/*
 * Passes the command line to Zinkel2::Run and returns its exit code.
 */
#include "verteilungen/Zinkel2.h"

int main(int argc, char** argv) { return Zinkel2::Run(argc, argv); }
