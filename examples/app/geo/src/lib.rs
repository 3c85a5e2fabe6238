//! Geography
//!
//! Places on the Earth, published for every App of Acme that needs one.
//! #[kestrion_types_only]

use kestrion::KestrionAvroDecode;

/// Position
/// A place on the Earth (WGS 84).
#[derive(KestrionAvroDecode)]
pub struct GeoPoint {
    /// Latitude
    /// Degrees north of the equator; negative in the south.
    #[kestrion_number(min = -90, max = 90)]
    pub latitude: f64,
    /// Longitude
    /// Degrees east of Greenwich; negative in the west.
    #[kestrion_number(min = -180, max = 180)]
    pub longitude: f64,
    /// Elevation
    /// Metres above sea level.
    pub elevation: Option<i16>,
}
