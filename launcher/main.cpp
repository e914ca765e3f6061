int main() { return 0; }  // replaced by the program start-up
