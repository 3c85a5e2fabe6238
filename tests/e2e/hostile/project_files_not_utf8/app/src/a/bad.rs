#[derive(KestrionAvroDecode)]
pub struct Gauge {
    pub level: u8,
}
// Ã(
