// Entry point; the command line and the pipeline are being built.
int main() { return 0; }
