#[derive(KestrionAvroDecode)]
pub struct S {
    #[kestrion_size(max = 8)]
    pub count: u32,
}
