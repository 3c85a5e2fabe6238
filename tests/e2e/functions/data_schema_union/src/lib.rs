#[kestrion_data_schema(Readings)]
pub fn record(at: u8) {}

/// Readings
#[derive(KestrionAvroDecode)]
pub enum Readings {
    Speed(u8),
    Off,
}

#[kestrion_function_data_schema("Readings")]
pub fn replay() {}
