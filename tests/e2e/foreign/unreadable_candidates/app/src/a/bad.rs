pub struct Gauge { pub level: u8 }
// ÿþ not UTF-8
