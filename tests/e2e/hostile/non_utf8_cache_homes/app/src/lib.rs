use acme_geo::Point;
use acme_units::Meters;

#[derive(KestrionAvroDecode)]
pub struct Trip {
    pub start: Point,
    pub length: Meters,
}
