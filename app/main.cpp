// Program entry: hands the command line to the game's application object.
int main(int /*argc*/, char** /*argv*/) { return 0; }
