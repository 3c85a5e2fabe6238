//! #[kestrion_types_only]

#[derive(KestrionAvroDecode)]
pub struct Room {
    pub name: String,
}

fn private_helper() {}
