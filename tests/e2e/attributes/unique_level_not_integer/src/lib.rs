#[derive(KestrionAvroDecode)]
pub struct S {
    #[kestrion_unique(-3)]
    pub a: u8,
}
