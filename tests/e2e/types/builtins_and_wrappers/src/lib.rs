//! Built-in types, the three wrappers and byte lists.

/// Reading
#[derive(KestrionAvroDecode)]
pub struct Reading {
    pub small: u8,
    pub signed: i8,
    pub wide: i64,
    pub ratio: f32,
    pub on: bool,
    pub letter: char,
    pub name: std::string::String,
    pub device: kestrion::KestrionDevice,
    pub when: KestrionDateTime,
    pub raw: Vec<u8>,
    pub blob: kestrion::Bytes,
    pub labels: Vec<String>,
    pub maybe: Option<u16>,
    pub boxed: Box<u32>,
    pub nested: Option<Option<Vec<u8>>>,
    pub grid: Vec<Vec<u64>>,
}

pub fn record(reading: Reading, values: Vec<i16>, flag: Option<bool>) {}
