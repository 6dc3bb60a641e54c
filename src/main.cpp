// The command line and platform set-up, then the program's entry point.
int main() { return 0; }
