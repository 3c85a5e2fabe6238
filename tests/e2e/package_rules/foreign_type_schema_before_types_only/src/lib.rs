//! #[kestrion_types_only]
//! The foreign-type-schema rules run before the types-only rule.

#[kestrion_foreign_type(acme-tools::Fan::Inner)]
#[derive(KestrionAvroDecode)]
pub struct Fan {
    pub speed: u8,
}

pub fn spin(fan: Fan) {}
