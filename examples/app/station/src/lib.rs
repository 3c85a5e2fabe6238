//! Weather station
//!
//! Reports what a small weather station measures and serves its history to dashboards.
//! #[kestrion_default_locale("en-GB")]
//!
//! [category]
//! Environment

use acme_geo::GeoPoint;
use kestrion::{KestrionAvroDecode, KestrionDateTime, KestrionEndpoint};

/// Sky
/// How much of the sky is covered by cloud, in eighths (oktas).
#[derive(KestrionAvroDecode)]
pub enum Sky {
    /// Clear
    Clear = 0,
    /// Partly cloudy
    PartlyCloudy = 4,
    /// Overcast
    Overcast = 8,
    /// Hidden
    /// Fog or snow hides the sky.
    Obscured = 9,
}

/// Reading
/// One measurement of the station.
#[derive(KestrionAvroDecode)]
#[kestrion_read_only]
pub struct Reading {
    /// Taken at
    pub taken_at: KestrionDateTime,
    /// Temperature
    /// Air temperature in degrees Celsius.
    ///
    /// [unit]
    /// °C
    #[kestrion_number(min = -40, max = 60, step = 0.1)]
    pub temperature: f32,
    /// Wind speed
    /// Mean over ten minutes, in metres per second.
    #[kestrion_number(max = 60)]
    pub wind_speed: u8,
    /// Sky
    pub sky: Sky,
}

/// Station
/// Where the station stands and how often it measures.
#[derive(KestrionAvroDecode)]
pub struct Station {
    /// Name
    /// Shown on every dashboard.
    #[kestrion_size(min = 1, max = 40)]
    pub name: String,
    /// Position
    pub position: GeoPoint,
    /// Interval
    /// Minutes between two readings.
    #[kestrion_number(min = 1, max = 60)]
    #[kestrion_default(10)]
    pub interval_minutes: u16,
    /// Sky without sensor
    /// What the station reports while its cloud sensor is out of order.
    #[kestrion_default(PartlyCloudy)]
    pub fallback_sky: Sky,
}

/// Temperature point
/// One point of the temperature history chart.
#[derive(KestrionAvroDecode)]
pub struct TemperaturePoint {
    /// Time
    #[kestrion_chart_channel(x)]
    pub taken_at: KestrionDateTime,
    /// Temperature
    #[kestrion_chart_channel(y, tooltip)]
    #[kestrion_chart_scale(min = -40, max = 60)]
    pub temperature: f32,
}

/// Station protocol
/// The messages between the station and a dashboard.
#[derive(KestrionAvroDecode)]
pub enum StationProtocol {
    /// Current conditions
    /// Asks for the latest reading.
    #[kestrion_request]
    #[kestrion_cacheable]
    #[kestrion_next_response(Current)]
    GetCurrent,
    /// Latest reading
    #[kestrion_response]
    Current(Reading),
    /// History
    /// Asks for the temperatures of the last hours.
    #[kestrion_request]
    #[kestrion_next_response(History)]
    GetHistory {
        /// Hours
        #[kestrion_number(min = 1, max = 48)]
        hours: u8,
    },
    /// Temperature history
    /// Oldest point first.
    #[kestrion_response]
    #[kestrion_chart(line)]
    History(Vec<TemperaturePoint>),
}

const SERVE_STRINGS: &[(&str, &str)] = &[
    ("title", "Dashboards"),
    ("network", "To answer the dashboards on your network"),
    ("location", "To show where the station stands"),
];
const SERVE_PERMISSIONS: &[&str] = &["network", "location"];

/// Serve dashboards
/// Answers the dashboards on the local network with the station's readings.
#[kestrion_string_resources(SERVE_STRINGS)]
#[kestrion_permissions(SERVE_PERMISSIONS)]
pub fn serve(
    /// Station
    station: Station,
    /// Dashboards
    /// The link that the dashboards connect to.
    #[kestrion_endpoint_schema(StationProtocol)]
    #[kestrion_endpoint_server]
    dashboards: KestrionEndpoint,
) {
}
