#[derive(KestrionAvroDecode)]
pub struct Fan {
    pub speed: u8,
    pub on: bool,
}

/// Pair
pub fn pair(
    /// First fan
    first: Fan,
    /// Second fan
    second: Fan,
) {}

pub fn levels(
    /// Levels
    /// ----
    /// Level
    levels: Vec<u16>,
    raw: Vec<u8>,
    count: u8,
) {}
