#[derive(KestrionAvroDecode)]
pub struct S {
    /// #[kestrion_hidden] and more]
    pub a: u8,
}
