pub use acme_geo::Point;

#[derive(KestrionAvroDecode)]
pub struct Route {
    pub start: Point,
}
