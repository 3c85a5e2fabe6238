// Gauge readings are kept private.
struct Reading;
