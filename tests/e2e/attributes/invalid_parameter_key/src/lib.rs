#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_number(min = 0, low = 1)]
    pub speed: u8,
}
