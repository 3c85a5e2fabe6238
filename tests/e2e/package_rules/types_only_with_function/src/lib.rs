//! #[kestrion_types_only]

#[derive(KestrionAvroDecode)]
pub struct Room {
    pub name: String,
}

pub fn heat(room: Room) {}
