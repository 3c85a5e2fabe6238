#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_default(f(1, 2))]
    pub speed: u8,
    #[kestrion_default(1, 2)]
    pub level: u8,
}
