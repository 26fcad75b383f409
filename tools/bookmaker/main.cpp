/*
 * Passes the arguments without the program name, with messages going to standard error.
 */
#include <iostream>

#include "bookmaker_main.h"

int main(int argc, char** argv) {
  return bookmaker::BookmakerMain(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
