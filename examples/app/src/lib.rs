//! Weather station
//!
//! Reports the current conditions of a small weather station.

/// Reading
/// One measurement of the station.
#[derive(KestrionAvroDecode)]
#[kestrion_read_only]
pub struct Reading {
    /// Speed
    pub wind_speed: u8,
    /// Temperature
    pub temperature: f32,
    /// Station name
    pub station: String,
}

/// Report
/// Publishes one reading.
pub fn report(reading: Reading) {}
