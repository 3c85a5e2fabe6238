#[kestrion_foreign_type("acme-units::Meters")]
#[derive(KestrionAvroDecode)]
pub struct Meters {
    pub value: f64,
}
