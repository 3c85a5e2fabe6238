// Developer tool over the Rust front end; being built.
int main() { return 0; }
