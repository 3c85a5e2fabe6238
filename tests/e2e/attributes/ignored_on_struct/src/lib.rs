#[derive(KestrionAvroDecode)]
#[kestrion_ignored]
pub struct S {
    pub a: u8,
}
