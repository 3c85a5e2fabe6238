#[derive(KestrionAvroDecode)]
pub struct S {
    pub wide: u128,
}
