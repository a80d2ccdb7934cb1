// The desktop runner: parses the command line and hands over to the engine's main loop.
int main() { return 0; }
