/*
 * A gauge after a hundred megabytes of comments.
 */
#[derive(KestrionAvroDecode)]
pub struct Gauge {
    /// Level
    pub level: u8,
}
